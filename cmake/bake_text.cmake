# Tables and other texts need no baking: assets/text/<path> is copied to the resource <path>.

set(text_root ${PROJECT_SOURCE_DIR}/assets/text)
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS RELATIVE ${text_root} ${text_root}/*)
foreach(text IN LISTS text_sources)
  add_custom_command(
    OUTPUT ${FLINDERPOP_RESOURCES}/${text}
    COMMAND ${CMAKE_COMMAND} -E copy ${text_root}/${text} ${FLINDERPOP_RESOURCES}/${text}
    DEPENDS ${text_root}/${text}
    VERBATIM)
  list(APPEND text_resources ${FLINDERPOP_RESOURCES}/${text})
endforeach()
add_custom_target(text_resources DEPENDS ${text_resources})
add_dependencies(resources text_resources)
