# Fills the shipped folder, build/assets, which the programs find beside themselves.

set(SHIPPED_DIR ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${SHIPPED_DIR})

# Folders shipped as they stand are linked, so an edited layout shows at the next start with no build.
set(VERBATIM_ASSETS scenes settings prototype package)
foreach(folder IN LISTS VERBATIM_ASSETS)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${SHIPPED_DIR}/${folder} SYMBOLIC)
endforeach()

add_custom_target(pictures
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build.py --out ${SHIPPED_DIR}
  COMMENT "Making pictures and sound"
  USES_TERMINAL)

# The tables and the dictionaries, in both scripts.
file(GLOB_RECURSE TEXT_SOURCES CONFIGURE_DEPENDS src/*.h src/*.cpp assets/scenes/*.xml assets/tables/*.json
     assets/texts/*.json)
add_custom_command(OUTPUT texts.stamp
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/texts.py --out ${SHIPPED_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch texts.stamp
  DEPENDS tools/assets/texts.py ${TEXT_SOURCES}
  COMMENT "Making tables and dictionaries")
add_custom_target(texts DEPENDS texts.stamp)

add_custom_target(assets ALL)
add_dependencies(assets pictures texts)
