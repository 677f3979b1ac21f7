// The kinds of people a map holds: a map file gives each person a kind number, and the table
// below says what that number makes of the person. The step, the talk, the walking people, the
// world check, the bot and the map compiler all read the kinds from here; a new kind of person is
// one row and the field's handler for its role. The header stands alone so the tools can use it.
#pragma once

#include <array>
#include <limits>

namespace world {

enum class PersonRole {
  nobody,      // 0: no person in this place of the map
  innkeeper,   // 1: a night at the inn
  storeClerk,  // 2: the convenience store
  sign,        // 6: a sign, which shows its text and never moves
  lastMaster,  // 8: the last master's five problems
  trader,      // 11 and above: a deal written into the person's texts
  talker,      // every other kind: two pages of talk
};

// The kinds the map compiler writes: the character sheet holds two pictures for each of them.
inline constexpr int highestPersonKind = 18;

struct PersonRow {
  PersonRole role;
  int first, last;
  constexpr bool holds(int kind) const { return kind >= first && kind <= last; }
};

// Every kind no row holds is a talker. A map written by hand may give a trader a kind past the
// character sheet; it still trades.
inline constexpr std::array<PersonRow, 6> personRows{{
    {PersonRole::nobody, 0, 0},
    {PersonRole::innkeeper, 1, 1},
    {PersonRole::storeClerk, 2, 2},
    {PersonRole::sign, 6, 6},
    {PersonRole::lastMaster, 8, 8},
    {PersonRole::trader, 11, std::numeric_limits<int>::max()},
}};

constexpr PersonRole personRole(int kind) {
  for (const PersonRow& row : personRows)
    if (row.holds(kind)) return row.role;
  return PersonRole::talker;
}

// Whether a place of the map's people holds a person at all.
constexpr bool isPerson(int kind) {
  return personRole(kind) != PersonRole::nobody;
}

// Whether the person's texts are talk that the message window shows, with the talk mark-up: the
// signs and the talkers. The others speak their own lines, or trade.
constexpr bool talks(PersonRole role) {
  return role == PersonRole::sign || role == PersonRole::talker;
}

// Whether the person walks its route and steps in place: all but the signs (and nobody).
constexpr bool moves(PersonRole role) {
  return role != PersonRole::nobody && role != PersonRole::sign;
}

}  // namespace world
