# Copies the game's data folder beside the program. Save slots 1..8 that already exist there belong
# to the player and are never overwritten.
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(relative IN LISTS files)
  set(target ${DEST}/${relative})
  string(TOUPPER "${relative}" upper)
  if(upper MATCHES "^DATA1/(SAVE|TAKARA)[1-8]\\.DAT$" AND EXISTS ${target})
    continue()
  endif()
  get_filename_component(folder ${target} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${SOURCE}/${relative} ${target} ONLY_IF_DIFFERENT)
endforeach()
