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

install(TARGETS orvane-coater RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES orvane-coater.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
