# `cmake --install build --prefix DIR` gives a game that runs from DIR: the program finds ../share/fourcandles.

install(TARGETS fourcandles DESTINATION bin)

# In the build folder the verbatim folders are only links, so they are taken from the sources.
list(JOIN VERBATIM_ASSETS "|" verbatim)
install(DIRECTORY ${SHIPPED_DIR}/ DESTINATION share/fourcandles REGEX "/assets/(${verbatim}|installed\\.json)$" EXCLUDE)
foreach(folder IN LISTS VERBATIM_ASSETS)
  install(DIRECTORY assets/${folder} DESTINATION share/fourcandles)
endforeach()

install(FILES CREDITS.md DESTINATION share/doc/fourcandles)
install(FILES ${SHIPPED_DIR}/res/App/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME fourcandles.png)

# The menu entry names the program by its full path, which is known only once the prefix is.
install(CODE "
  get_filename_component(PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/fourcandles\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/fourcandles.desktop.in\" \"${PROJECT_BINARY_DIR}/fourcandles.desktop\")")
install(FILES ${PROJECT_BINARY_DIR}/fourcandles.desktop DESTINATION share/applications)
