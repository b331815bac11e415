# How a folder becomes a target.

# flinderpop_library(<name> <folder> <arguments of target_link_libraries>...)
# Every source below the folder except main.cpp. Headers are included by their path from src/ or
# tools/.
function(flinderpop_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} ${ARGN})
endfunction()

# flinderpop_program(<name> <folder> <libraries>...)
# The folder's main.cpp.
function(flinderpop_program name folder)
  file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
