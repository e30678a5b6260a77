# How a folder becomes a target. Every .cpp file below the folder belongs to it; a main.cpp only to a program.

function(pomvale_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# pomvale_library(NAME [FOLDER dir] [WITHOUT subfolder] [USES targets...] [HIDES targets...])
# USES appear in the library's headers; HIDES are seen by its own sources only.
function(pomvale_library name)
  cmake_parse_arguments(arg "" "FOLDER;WITHOUT" "USES;HIDES" ${ARGN})
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${name})
  endif()
  pomvale_sources(sources ${arg_FOLDER})
  if(arg_WITHOUT)
    list(FILTER sources EXCLUDE REGEX "/${arg_FOLDER}/${arg_WITHOUT}/")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# pomvale_program(NAME SOURCES files... USES targets...): a program in bin/ that `cmake --install` installs.
function(pomvale_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  install(TARGETS ${name})
endfunction()
