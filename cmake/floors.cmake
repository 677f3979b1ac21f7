# The floors of src/ kept by the build. The one list of floors is the ```floors block of
# docs/architecture.md; from it every library of a room is linked to the libraries of the rooms on
# the floors below it, and to no other room. A static library does not hold its own references to
# account, so beside each one a check is linked: a shared library of the same objects, built with
# --no-undefined against the checks of exactly the rooms it may use. A call that runs upward, or
# to a neighbour on the same floor, is then an undefined reference and the build stops on it.
#
#   mirukadora_read_floors(doc)           reads the block of doc
#   mirukadora_in_room(target room [APART])
#                                         puts a library into a room; APART keeps it out of the
#                                         links of the rooms above (a front end such as the Qt
#                                         binder, or a part loaded at first use): they link it by
#                                         name only where they need it
#   mirukadora_keep_floors()              once every library is in its room: links each one to
#                                         the rooms below it and adds its check
# Afterwards the global property MIRUKADORA_CORE_LIBRARIES lists the libraries of the core (every
# room below the top floor, less the libraries kept apart), which mirukadora_core links together.

function(mirukadora_read_floors doc)
  file(READ "${doc}" text)
  if(NOT text MATCHES "\n```floors\n([^`]*)\n```")
    message(FATAL_ERROR "${doc}: no ```floors block")
  endif()
  string(REPLACE "\n" ";" lines "${CMAKE_MATCH_1}")
  set(rooms)
  set(top -1)
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "[^ \t]+" words "${line}")
    list(POP_FRONT words number)
    if(NOT number MATCHES "^[0-9]+$" OR NOT words)
      message(FATAL_ERROR "${doc}: the floors block has a line that is not \"<number> <room>...\": ${line}")
    endif()
    if(number GREATER top)
      set(top ${number})
    endif()
    foreach(room IN LISTS words)
      set_property(GLOBAL PROPERTY MIRUKADORA_FLOOR_${room} ${number})
    endforeach()
    list(APPEND rooms ${words})
  endforeach()
  set_property(GLOBAL PROPERTY MIRUKADORA_ROOMS ${rooms})
  # The programs' floor is the floor of program; a floor above it holds a program that calls the
  # programs' rooms themselves (the problem editor calls the checker), and is no part of the core.
  get_property(programs GLOBAL PROPERTY MIRUKADORA_FLOOR_program)
  if(NOT programs STREQUAL "")
    set(top ${programs})
  endif()
  set_property(GLOBAL PROPERTY MIRUKADORA_TOP_FLOOR ${top})
  # A floor moved in the page moves the links at the next build.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${doc}")
endfunction()

# The rooms below the top floor (the programs' floor), lowest floor first.
function(mirukadora_rooms_below_top out)
  get_property(rooms GLOBAL PROPERTY MIRUKADORA_ROOMS)
  get_property(top GLOBAL PROPERTY MIRUKADORA_TOP_FLOOR)
  set(below)
  foreach(room IN LISTS rooms)
    get_property(floor GLOBAL PROPERTY MIRUKADORA_FLOOR_${room})
    if(floor LESS top)
      list(PREPEND below ${room})
    endif()
  endforeach()
  set(${out} ${below} PARENT_SCOPE)
endfunction()

function(mirukadora_in_room target room)
  cmake_parse_arguments(PARSE_ARGV 2 arg "APART" "" "")
  get_property(floor GLOBAL PROPERTY MIRUKADORA_FLOOR_${room})
  if(floor STREQUAL "")
    message(FATAL_ERROR "${target}: the room ${room} is on no floor of docs/architecture.md")
  endif()
  set_property(GLOBAL APPEND PROPERTY MIRUKADORA_ROOM_LIBRARIES ${target})
  set_property(TARGET ${target} PROPERTY MIRUKADORA_ROOM ${room})
  set_property(TARGET ${target} PROPERTY MIRUKADORA_APART ${arg_APART})
  # The same objects go into the static library and into its check, a shared library. The programs
  # link them statically, so nothing can interpose on their functions: the compiler may still
  # inline them.
  if(NOT EMSCRIPTEN)
    set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-semantic-interposition>)
  endif()
endfunction()

function(mirukadora_keep_floors)
  get_property(libraries GLOBAL PROPERTY MIRUKADORA_ROOM_LIBRARIES)
  get_property(top GLOBAL PROPERTY MIRUKADORA_TOP_FLOOR)

  # The core: what the rooms above a floor link of it.
  set(core)
  foreach(library IN LISTS libraries)
    get_target_property(room ${library} MIRUKADORA_ROOM)
    get_target_property(apart ${library} MIRUKADORA_APART)
    get_property(floor GLOBAL PROPERTY MIRUKADORA_FLOOR_${room})
    if(NOT apart AND floor LESS top)
      list(APPEND core ${library})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY MIRUKADORA_CORE_LIBRARIES ${core})

  foreach(library IN LISTS libraries)
    get_target_property(room ${library} MIRUKADORA_ROOM)
    get_target_property(apart ${library} MIRUKADORA_APART)
    get_property(floor GLOBAL PROPERTY MIRUKADORA_FLOOR_${room})
    # The core libraries of the floors below, and a part kept apart its room's own library.
    set(below)
    foreach(other IN LISTS core)
      get_target_property(other_room ${other} MIRUKADORA_ROOM)
      get_property(other_floor GLOBAL PROPERTY MIRUKADORA_FLOOR_${other_room})
      if(other_floor LESS floor)
        list(APPEND below ${other})
      endif()
    endforeach()
    if(apart AND TARGET mirukadora_${room} AND NOT library STREQUAL mirukadora_${room})
      list(APPEND below mirukadora_${room})
    endif()
    # A library of a room it names itself (a part kept apart) must be below it or in its own room;
    # what it links besides rooms (Qt, SDL, GiNaC, iconv) goes into its check as it is.
    get_target_property(linked ${library} LINK_LIBRARIES)
    if(NOT linked)
      set(linked)
    endif()
    set(named)
    set(outside)
    foreach(item IN LISTS linked)
      if(item IN_LIST libraries)
        get_target_property(item_room ${item} MIRUKADORA_ROOM)
        get_property(item_floor GLOBAL PROPERTY MIRUKADORA_FLOOR_${item_room})
        if(NOT item_floor LESS floor AND NOT item_room STREQUAL room)
          message(FATAL_ERROR "${library}, of ${room} on floor ${floor}, links ${item}, of "
                              "${item_room} on floor ${item_floor}: a room links only the floors below it")
        endif()
        list(APPEND named ${item})
      elseif(item STREQUAL "mirukadora_core")
        message(FATAL_ERROR "${library}, of ${room}, links the whole core: the floors below are "
                            "linked to it already")
      else()
        list(APPEND outside ${item})
      endif()
    endforeach()
    target_link_libraries(${library} PUBLIC ${below})
    list(APPEND below ${named})

    # WebAssembly has no shared libraries to check with; the native build checks the same rooms.
    if(EMSCRIPTEN)
      continue()
    endif()
    set(check ${library}_floor_check)
    add_library(${check} SHARED $<TARGET_OBJECTS:${library}>)
    set_target_properties(${check} PROPERTIES LINKER_LANGUAGE CXX
                          LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/floor_checks)
    target_link_options(${check} PRIVATE -Wl,--no-undefined)
    list(TRANSFORM below APPEND _floor_check)
    target_link_libraries(${check} PRIVATE ${below} ${outside})
    get_target_property(aside ${library} EXCLUDE_FROM_ALL)
    if(aside)
      set_target_properties(${check} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
  endforeach()
endfunction()
