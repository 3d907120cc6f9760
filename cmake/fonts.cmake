# The font faces come from the system. They are copied to the build folder, which the engine searches after the
# resources, and installed among the resources.
set(TRESK_BUILT_RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)
find_path(TRESK_ROBOTO_DIR Roboto-Black.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF google-roboto roboto TTF)

foreach(weight Regular Medium Bold Black)
    configure_file(${TRESK_ROBOTO_DIR}/Roboto-${weight}.ttf ${TRESK_BUILT_RESOURCE_DIR}/fonts/Roboto-${weight}.ttf
                   COPYONLY)
endforeach()
