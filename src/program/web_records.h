// The page's learning records: the class setting the school puts beside the page, each answer sent
// as a statement to the school's record store as it is logged (the page queues it while offline),
// and every statement of the slots' logs for the page's download.
#pragma once

namespace program {

// Reads /class.ini when the page found one beside it, and hands each logged answer to the page's
// queue when the setting names a record store.
void startWebRecords();

}  // namespace program
