# Puts the content and the fonts beside the programs, where they look for them.
file(MAKE_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content" SYMBOLIC)

foreach(font IN ITEMS
        OpenSans-Regular OpenSans-Semibold OpenSans-Bold OpenSans-Italic OpenSans-SemiboldItalic OpenSans-BoldItalic
        Vollkorn-Regular Vollkorn-SemiBold Vollkorn-Bold Vollkorn-Italic Vollkorn-SemiBoldItalic Vollkorn-BoldItalic)
    find_file(CORVANTIS_FONT_${font} ${font}.ttf REQUIRED
              PATH_SUFFIXES share/fonts/truetype/open-sans share/fonts/truetype/vollkorn share/fonts/TTF share/fonts)
    configure_file("${CORVANTIS_FONT_${font}}" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts/${font}.ttf" COPYONLY)
endforeach()
