// Text helpers, the CP932 data encoding and the record reader and writer.
#include <gtest/gtest.h>

#include "base/cp932.h"
#include "base/data_error.h"
#include "base/records.h"
#include "base/text.h"

namespace {

using base::Text;

TEST(TextTest, HelpersCountCharactersNotBytes) {
  Text name = U"たろう";
  EXPECT_EQ(base::left(name, 2), U"たろ");
  EXPECT_EQ(base::right(name, 1), U"う");
  EXPECT_EQ(base::mid(name, 2, 1), U"ろ");
  // Positions count from 1, so 4 is just past the last of the three characters and gives an empty
  // text instead of an error.
  EXPECT_EQ(base::mid(name, 4), U"");
  EXPECT_EQ(base::padLeft(U"12", 4), U"  12");
  EXPECT_EQ(base::padRight(name, 4), U"たろう ");
  // The width is a minimum: nine characters padded to 8 stay nine, with nothing cut off.
  EXPECT_EQ(base::padRight(U"あいうえおかきくけ", 8), U"あいうえおかきくけ");
  EXPECT_EQ(base::replaceFirst(U"*の家*", U"*", U"はな"), U"はなの家*");
  EXPECT_EQ(base::replaceFirst(U"村", U"*", U"はな"), U"村");
  EXPECT_EQ(base::toUtf8(base::fromUtf8("ミルカドラ１")), "ミルカドラ１");
}

TEST(TextTest, NumericValueReadsTheLeadingNumber) {
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // number, so "42 1" gives 42 and not 421. Text without a leading number counts as 0.
  struct Case {
    Text text;
    double value;
  } cases[] = {{U"  101", 101}, {U"12abc", 12}, {U"-3", -3},   {U"abc", 0},
               {U"", 0},        {U"7.5x", 7.5}, {U"42 1", 42}, {U"+8", 8}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(base::numericValue(c.text), c.value) << base::toUtf8(c.text);
  EXPECT_EQ(base::wholeValue(U"2.5"), 2);  // rounds half to even, as the run time does
  EXPECT_EQ(base::wholeValue(U"3.5"), 4);
}

TEST(TextTest, NumTextHasNoSignPosition) {
  EXPECT_EQ(base::numText(0), U"0");
  EXPECT_EQ(base::numText(12), U"12");
  // The minus itself is dropped too, so the text alone cannot tell -5 from 5.
  EXPECT_EQ(base::numText(-5), U"5");
}

TEST(Cp932Test, FullWidthMinusIsTheCodePagesOwn) {
  // 0x817C is U+FF0D in the Windows code page, not U+2212.
  EXPECT_EQ(base::decodeCp932("\x81\x7C", "X"), U"\uFF0D");
  EXPECT_EQ(base::decodeCp932("\x82\xA0\x82\xA2", "X"), U"あい");
  // The last pair, 0x8160, has rival Unicode mappings, as the minus has; the bytes come back
  // unchanged only if encoder and decoder use the same one.
  std::string bytes = "\x83\x7E\x83\x8B\x83\x4A\x83\x68\x83\x89\x81\x60";  // ミルカドラ～
  EXPECT_EQ(base::encodeCp932(base::decodeCp932(bytes, "X"), "X"), bytes);
}

TEST(Cp932Test, UndecodableBytesAreADataErrorOnTheirLine) {
  try {
    base::decodeCp932(std::string("ok\r\nok\r\n\x82\xFF", 10), "ITEM.DAT");
    FAIL() << "expected a data error";
  } catch (const base::DataError& e) {
    EXPECT_EQ(e.file(), "ITEM.DAT");
    EXPECT_EQ(e.line(), 3);
  }
  EXPECT_THROW(base::encodeCp932(U"\U0001F600", "SAVE1.DAT"), base::DataError);
}

TEST(RecordsTest, ReadsFieldsTheWayTheFilesAreWritten) {
  // The comma inside the quotes belongs to the text, while the blanks before -3 and before the
  // quoted x are skipped.
  base::RecordReader file(U"\"はじまり,の村\",12, -3\r\n  \"x\"\r\n7\r\n8,9\r\n", "T.DAT");
  EXPECT_EQ(file.readText(), U"はじまり,の村");
  EXPECT_EQ(file.readI2(), 12);
  EXPECT_EQ(file.readI2(), -3);
  EXPECT_EQ(file.readText(), U"x");
  EXPECT_EQ(file.readI4(), 7);  // a line end also ends a field
  EXPECT_FALSE(file.atEnd());
  EXPECT_EQ(file.readLine(), U"8,9");
  EXPECT_TRUE(file.atEnd());
}

TEST(RecordsTest, EmptyNumbersAreZeroAndAnEndOfFileMarkEndsTheFile) {
  base::RecordReader file(U"1,,3,\r\n\"a\",\r\n5\r\n\x1A", "T.DAT");
  EXPECT_EQ(file.readI2(), 1);
  EXPECT_EQ(file.readI2(), 0);
  EXPECT_EQ(file.readI2(), 3);
  EXPECT_EQ(file.readI2(), 0);  // the comma at the line's end leaves an empty field
  EXPECT_EQ(file.readText(), U"a");
  EXPECT_EQ(file.readText(), U"");
  EXPECT_EQ(file.readI2(), 5);
  EXPECT_EQ(file.line(), 4);
  EXPECT_TRUE(file.atEnd());
}

TEST(RecordsTest, BadFieldsNameTheFileAndLine) {
  struct Case {
    Text content;
    std::string message;
  } cases[] = {
      {U"1\r\nabc\r\n", "T.DAT line 2: expected a whole number, found \"abc\""},
      {U"40000\r\n", "T.DAT line 1: expected a whole number from -32768 to 32767, found 40000"},
      {U"\"open\r\n", "T.DAT line 1: expected a closing double quote"},
      {U"", "T.DAT line 1: expected another field, found the end of the file"},
      {U"\"12\"\r\n", "T.DAT line 1: expected a whole number, found \"12\""},
  };
  for (const auto& c : cases) {
    base::RecordReader file(c.content, "T.DAT");
    try {
      if (c.content.size() > 1 && c.content[0] == U'1' && c.content[1] == U'\r') file.readI2();
      file.readI2();
      FAIL() << c.message;
    } catch (const base::DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(RecordsTest, WriterIsTheReadersInverse) {
  base::RecordWriter out;
  out.text(U"はな ");
  out.number(-1);
  out.number(2147483647);
  out.endRecord();
  out.endRecord();
  EXPECT_EQ(out.content(), U"\"はな \",-1,2147483647\r\n\r\n");
  base::RecordReader in(out.content(), "T.DAT");
  EXPECT_EQ(in.readText(), U"はな ");
  EXPECT_EQ(in.readI2(), -1);
  EXPECT_EQ(in.readI4(), 2147483647);
  // The second endRecord left an empty line after the numbers, and that does not count as a
  // further field.
  EXPECT_TRUE(in.atEnd());
}

}  // namespace
