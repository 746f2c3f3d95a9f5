# Lays assets/ out beside the programs. Drawings become PNG files; everything else is copied.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/*)

foreach(name IN LISTS asset_names)
  set(source ${PROJECT_SOURCE_DIR}/${name})
  string(REGEX REPLACE "\\.svg$" ".png" output ${CMAKE_BINARY_DIR}/${name})
  if(name MATCHES "\\.svg$")
    set(make ${RSVG_CONVERT} ${source} -o ${output})
  else()
    set(make ${CMAKE_COMMAND} -E copy ${source} ${output})
  endif()
  add_custom_command(OUTPUT ${output} COMMAND ${make} DEPENDS ${source} VERBATIM)
  list(APPEND built_assets ${output})
endforeach()

add_custom_target(tarnholt_assets DEPENDS ${built_assets})
