# The desktop program: the main window and the orvane-coater executable with its install rules.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(orvane_gui STATIC
  BrowserIcons.cpp
  CoaterMain.cpp
  CoaterMainLayout.cpp
  DirectoryListBox.cpp
  DriveComboBox.cpp
  FileListBox.cpp
  GeometryDiagram.cpp
  ModalDialogs.cpp
  Screenshots.cpp
)
set_target_properties(orvane_gui PROPERTIES AUTOMOC ON)
target_link_libraries(orvane_gui PUBLIC orvane_run orvane_window_logic orvane_dialogs orvane_widgets Qt6::Widgets)

add_executable(orvane-coater main.cpp CoaterApplication.cpp)
target_compile_definitions(orvane-coater PRIVATE ORVANE_VERSION="${PROJECT_VERSION}")
target_link_libraries(orvane-coater PRIVATE orvane_gui)

# The icon is drawn by the program itself, offscreen, so there is one picture of it.
set(ORVANE_ICON ${CMAKE_CURRENT_BINARY_DIR}/orvane-coater.png)
add_custom_command(
  OUTPUT ${ORVANE_ICON}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:orvane-coater> --icon ${ORVANE_ICON}
  DEPENDS orvane-coater
  COMMENT "Drawing the program icon"
)
add_custom_target(orvane-coater-icon ALL DEPENDS ${ORVANE_ICON})

install(TARGETS orvane-coater RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES orvane-coater.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
