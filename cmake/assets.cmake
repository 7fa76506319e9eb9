# Fills the shipped folder, build/assets, which the programs find beside themselves.

set(SHIPPED_DIR ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${SHIPPED_DIR})

# Folders shipped as they stand are linked, so an edited layout shows at the next start with no build.
set(VERBATIM_ASSETS scenes settings)
foreach(folder IN LISTS VERBATIM_ASSETS)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${SHIPPED_DIR}/${folder} SYMBOLIC)
endforeach()

add_custom_target(pictures
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build.py --out ${SHIPPED_DIR}
  COMMENT "Making pictures and sound"
  USES_TERMINAL)

add_custom_target(assets ALL)
add_dependencies(assets pictures)
