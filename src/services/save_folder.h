// A save folder of the player's own, away from the shipped data: filled on first start with the
// shipped slots, in the same files, so that a slot can be copied from one machine to another.
#pragma once

#include <filesystem>

namespace services {

// Gives the save folder the shipped slots it lacks: SAVE<k>.DAT and TAKARA<k>.DAT for k = 1..8
// when missing (a slot there is the player's and is never touched), and the new-game template,
// slot 0, whenever it differs from the shipped one, so that a new adventure starts from the world
// as installed. Nothing happens when both folders are one. A file that cannot be copied raises
// DataError naming it.
void seedSaveFolder(const std::filesystem::path& shipped, const std::filesystem::path& folder);

}  // namespace services
