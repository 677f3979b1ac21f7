#!/usr/bin/env bash
# Keeps each window of src/ to one name and its layout apart from its flow. It fails
#  - where a room writes a window's geometry in twips outside its layout files
#    (<room>/<form>_layout.cpp and .h): a left, top, width, height, x2 or y2 set from a number, a
#    constant named for one, a control of base/control_table.h or of a helper taking a place built
#    with numbers, a place written as a pair of twip numbers, or a number of pixels made from twips;
#  - where a window goes by another name than its form's: the class that makes the form "name" is
#    Name (or Name<Part>, the base of a window split in two), a class derived from it is Name or
#    NameEvents, and they live in <room>/name.h/.cpp or <room>/name_<part>.h/.cpp.
#   scripts/check_layout.sh [SOURCE_ROOT]
#   scripts/check_layout.sh --self-test   checks the fixture tests/layout_fixture, whose lines marked
#                                         "// found" are the ones to be found, and no others
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

# Rooms that hold no window of the game: the teacher's report draws its SVG chart in pixels.
outside=(report)

if [[ "${1:-}" == "--self-test" ]]; then
  fixture="$here/tests/layout_fixture"
  expected="$(grep -rn '// found' "$fixture/src" | cut -d: -f1,2 | sed "s|^$fixture/||" | sort)"
  if out="$("$0" "$fixture" 2>&1)"; then
    echo "nothing of the fixture was found"
    exit 1
  fi
  found="$({ grep -oE '^src/[^:]+:[0-9]+' <<<"$out" || true; } | sort -u)"
  if [[ "$found" != "$expected" ]]; then
    echo "found other lines than the fixture marks"
    diff <(echo "$expected") <(echo "$found") | sed 's/^</missed/;s/^>/wrongly found/'
    exit 1
  fi
  echo "the fixture's twips and other names were found, and nothing else"
  exit 0
fi

case "${1:-}" in
  -h | --help) sed -n '2,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
  -*) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
esac

root="${1:-$here}"
[[ -d "$root/src" ]] || { echo "$root/src: missing"; exit 1; }
helper_file="$root/src/base/control_table.h"
[[ -f "$helper_file" ]] || helper_file="$here/src/base/control_table.h"
helpers="$(grep -oP '^inline\s+\S+\s+\K\w+(?=\()' "$helper_file" | paste -sd,)"

files=()
for dir in "$root"/src/*/; do
  room="$(basename "$dir")"
  [[ " ${outside[*]} " == *" $room "* ]] && continue
  while IFS= read -r file; do files+=("$file"); done < <(
    find "$dir" \( -name '*.cpp' -o -name '*.h' \) | sort)
done
(( ${#files[@]} > 0 )) || { echo "no source in the rooms of $root/src"; exit 1; }

report="$(perl - "$helpers" "$root/" "${files[@]}" <<'PERL'
use strict;
use warnings;
my ($helpers, $root, @files) = @ARGV;
my $num = qr/(?<![\w.])\d{2,}(?![\w.])/;    # a number a control's place is written with
my $big = qr/(?<![\w.])\d{3,}(?![\w.])/;    # a number as large as a window's twips
# The form of each window's class; each class with the class it derives from; what was found.
my (%windowForm, @classes, @found);
for my $file (@files) {
  open my $in, '<', $file or die "$file: $!";
  my $text = do { local $/; <$in> };
  close $in;
  (my $shown = $file) =~ s/^\Q$root\E//;
  my ($name) = $file =~ m{([^/]+)\.(?:cpp|h)$};
  my $tables = $text =~ m{^\s*#\s*include\s+"base/control_table\.h"}m;
  # Comments say nothing of a place or a name: blank them out, keeping the lines.
  $text =~ s{(//[^\n]*|/\*.*?\*/)}{(my $k = $1) =~ s/[^\n]/ /g; $k}gse;
  my $at = sub { 1 + (substr($text, 0, $_[0]) =~ tr/\n//) };

  # The class that makes a form, and the classes derived from a class.
  while ($text =~ /\b(\w+)::\1\s*\((?:[^()]|\([^()]*\))*\)\s*:\s*(?:base::)?Form\(\s*"(\w+)"/g) {
    my ($class, $form, $line) = ($1, $2, $at->($-[0]));
    my $Form = ucfirst $form;
    $windowForm{$class} = $form;
    push @found, [$shown, $line, "the form $form is made by the class $class, not $Form or $Form<Part>"]
      unless $class =~ /^\Q$Form\E(?:[A-Z]\w*)?$/ && $class !~ /Events$/;
    push @found, [$shown, $line, "the form $form is made in $name, not " . lc($form) . " or "
                  . lc($form) . "_<part>"]
      unless $name =~ /^\Q@{[lc $form]}\E(?:_\w+)?$/;
  }
  while ($text =~ /\bclass\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+)?(?:\w+::)*(\w+)/g) {
    push @classes, [$shown, $at->($-[0]), $name, $1, $2];
  }

  next if $name =~ /_layout$/;
  # Texts, characters and preprocessor lines say nothing of a place either.
  $text =~ s{((?:u8|[uUL])?"(?:\\.|[^"\\\n])*"|[uUL]?'(?:\\.|[^'\\\n])*'|^[ \t]*\#[^\n]*)}
            {(my $k = $1) =~ s/[^\n]/ /g; $k}gme;
  # The helpers of control_table.h where it is included, and each function of this file that
  # takes a left or a top.
  my %callees = $tables ? map { $_ => 1 } split /,/, $helpers : ();
  $callees{$1} = 1 while $text =~ /\b(\w+)\s*\([^;{}()]*\bint\s+(?:left|top)\b/g;
  my $calls = join '|', map { quotemeta } sort keys %callees;
  my @twips;
  while ($text =~ /\b(left|top|width|height|x2|y2)\s*[-+]?=(?!=)[^;{}]*?$big[^;{}]*/g) {
    push @twips, [$-[0], $+[0], "sets $1 with a number"];
  }
  while ($text =~ /\b(\w*(?:Left|Top|Width|Height))\s*(?:\{|=(?!=))\s*[-+]?$big/g) {
    push @twips, [$-[0], $+[0], "names a number $1"];
  }
  while (%callees && $text =~ /\b($calls)\s*\((?:[^;{}()]|\([^;{}()]*\))*?$num(?:[^;{}()]|\([^;{}()]*\))*/g) {
    push @twips, [$-[0], $+[0], "places a control with numbers ($1)"];
  }
  # Twips are whole pixels, 15 to a pixel.
  while ($text =~ /(?<![\w.])(\d{3,})\s*,\s*(\d{3,})(?![\w.])/g) {
    push @twips, [$-[0], $+[0], "writes a place as numbers"] if $1 % 15 == 0 && $2 % 15 == 0;
  }
  while ($text =~ /$big\s*\/\s*(?:base::)?twipsPerPixel\b/g) {
    push @twips, [$-[0], $+[0], "turns a number of twips into pixels"];
  }
  # One finding a statement: none within what an earlier one matched, none on its line.
  my ($reach, %seen) = (-1);
  for my $f (sort { $a->[0] <=> $b->[0] } @twips) {
    next if $f->[0] < $reach;
    $reach = $f->[1];
    my $line = $at->($f->[0]);
    next if $seen{$line}++;
    push @found, [$shown, $line, "$f->[2], outside the room's layout files"];
  }
}

# A class derived from a window's class is a part of the same window, named after its form; so is
# a window's own class, declared in the form's header.
my $more = 1;
while ($more) {
  $more = 0;
  for my $c (@classes) {
    my (undef, undef, undef, $class, $base) = @$c;
    next unless exists $windowForm{$base} && !exists $windowForm{$class};
    $windowForm{$class} = $windowForm{$base};
    $more = 1;
  }
}
for my $c (@classes) {
  my ($shown, $line, $name, $class, $base) = @$c;
  next unless exists $windowForm{$class};
  my $form = $windowForm{$class};
  my $Form = ucfirst $form;
  if (exists $windowForm{$base} && $class ne $Form && $class ne "${Form}Events") {
    push @found, [$shown, $line, "the class $class is the window $form by another name: "
                  . "$Form, or ${Form}Events where a higher room answers its events"];
  } elsif ($name !~ /^\Q@{[lc $form]}\E(?:_\w+)?$/) {
    push @found, [$shown, $line, "the class $class of the window $form is declared in $name, "
                  . "not " . lc($form) . " or " . lc($form) . "_<part>"];
  }
}
print "$_->[0]:$_->[1]: $_->[2]\n" for sort { $a->[0] cmp $b->[0] or $a->[1] <=> $b->[1] } @found;
PERL
)"

if [[ -n "$report" ]]; then
  echo "$report"
  echo "$(wc -l <<<"$report") line(s) of twips outside the layout files or of windows by other names"
  exit 1
fi
echo "every window goes by its form's name and keeps its twips in its layout files"
