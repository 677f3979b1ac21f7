# The software centre's description of the game, written from packaging/metainfo.xml.in. The home
# page and the screenshots appear only when MIRUKADORA_HOMEPAGE and MIRUKADORA_SCREENSHOTS are set.
# Also a script, so that a test can write it with other settings:
#   cmake -DTEMPLATE=... -DOUT=... -DPROJECT_VERSION=... -DMIRUKADORA_APP_ID=...
#         -DMIRUKADORA_LICENSE=... [-DMIRUKADORA_HOMEPAGE=...] [-DMIRUKADORA_SCREENSHOTS=...]
#         -P cmake/metainfo.cmake

function(mirukadora_write_metainfo template out)
  set(lines "")
  if(MIRUKADORA_SCREENSHOTS)
    string(APPEND lines "  <screenshots>\n")
    set(kind " type=\"default\"")
    foreach(shot "title|The title screen|タイトル画面" "village|The starting village|はじまりの村"
                 "field|A field map|南の野原")
      string(REPLACE "|" ";" shot "${shot}")
      list(GET shot 0 file)
      list(GET shot 1 caption)
      list(GET shot 2 caption_ja)
      string(APPEND lines "    <screenshot${kind}>\n"
                          "      <caption>${caption}</caption>\n"
                          "      <caption xml:lang=\"ja\">${caption_ja}</caption>\n"
                          "      <image>${MIRUKADORA_SCREENSHOTS}/${file}.png</image>\n"
                          "    </screenshot>\n")
      set(kind "")
    endforeach()
    string(APPEND lines "  </screenshots>\n")
  endif()
  if(MIRUKADORA_HOMEPAGE)
    string(APPEND lines "  <url type=\"homepage\">${MIRUKADORA_HOMEPAGE}</url>\n")
  endif()
  set(MIRUKADORA_WEB_LINES "${lines}")
  configure_file(${template} ${out} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  mirukadora_write_metainfo(${TEMPLATE} ${OUT})
endif()
