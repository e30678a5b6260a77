# Builds files into the program. They stay in its read-only data, so one costs memory only once it is used.

# pomvale_embed(RESULT BASE files...) appends to RESULT one "name|path" entry a file, named by its path below BASE.
function(pomvale_embed result base)
  set(entries ${${result}})
  foreach(path ${ARGN})
    file(RELATIVE_PATH name ${base} ${path})
    list(APPEND entries "${name}|${path}")
  endforeach()
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

# pomvale_asset_table(TARGET entries...) makes the library behind platform/core/assets.h.
function(pomvale_asset_table target)
  set(index 0)
  foreach(entry ${ARGN})
    string(REGEX MATCH "^([^|]*)\\|(.*)$" _ "${entry}")
    list(APPEND paths ${CMAKE_MATCH_2})
    string(APPEND blobs "EMBED(${index}, \"${CMAKE_MATCH_2}\")\n")
    string(APPEND rows "    {\"${CMAKE_MATCH_1}\", asset${index}Begin, asset${index}End},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/asset_table.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/asset_table.cpp.in ${table} @ONLY)
  set_source_files_properties(${table} PROPERTIES OBJECT_DEPENDS "${paths}")
  add_library(${target} STATIC ${table})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  # The compiler cache cannot see into the embedded files.
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

# pomvale_render_sounds(RESULT FOLDER) has the synthesiser render FOLDER/*.sounds into sounds/ in the current build
# folder, and sets RESULT to the WAV files that will be there.
function(pomvale_render_sounds result folder)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/sounds)
  set(instruments ${folder}/common.instruments)
  file(GLOB books CONFIGURE_DEPENDS ${folder}/*.sounds)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${books})
  foreach(book ${books})
    # The names are the words after "sound", less the settings and the comment.
    file(READ ${book} text)
    string(REGEX MATCHALL "\nsound [^#\n]*" headings "\n${text}")
    string(REGEX REPLACE "\nsound |[a-z]+=[^ ;]*" "" names "${headings}")
    string(REGEX MATCHALL "[^ ;]+" wavs "${names}")
    list(TRANSFORM wavs REPLACE "(.+)" "${out}/\\1.wav")
    cmake_path(GET book FILENAME title)
    add_custom_command(OUTPUT ${wavs}
      COMMAND pomvale-synth ${out} ${instruments} ${book}
      DEPENDS pomvale-synth ${instruments} ${book}
      COMMENT "Rendering ${title}")
    list(APPEND all ${wavs})
  endforeach()
  set(${result} ${all} PARENT_SCOPE)
endfunction()
