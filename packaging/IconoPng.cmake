# Renders packaging's drawing of the program's icon as a square PNG: one drawing serves the
# window's title bar, the desktop's icon theme and the Windows executables.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(quelvaro_icono_png png tamano)
    set(svg ${PROJECT_SOURCE_DIR}/packaging/quelvaro.svg)
    get_filename_component(carpeta ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${carpeta}
        COMMAND ${RSVG_CONVERT} -w ${tamano} -h ${tamano} -o ${png} ${svg}
        DEPENDS ${svg} VERBATIM)
endfunction()
