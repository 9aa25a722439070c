# tavrin_add_test(NAME name SOURCES ... LIBS ... [LABEL unit|desktop])
# One Qt Test executable per area, registered with ctest. Tests run headless; a test that needs a real
# window or the session bus sets that up itself. "unit" tests (the default) are what the sanitizer build
# runs; "desktop" journeys start the installed-like app and stay with the release build. The target
# unit_tests builds every unit test and nothing else.
function(tavrin_add_test)
    cmake_parse_arguments(ARG "" "NAME;LABEL" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;TAVRIN_SOURCE_DIR=${PROJECT_SOURCE_DIR};${ARG_ENVIRONMENT}"
        LABELS ${ARG_LABEL}
        TIMEOUT 300)
    if(ARG_LABEL STREQUAL "unit")
        add_dependencies(unit_tests ${ARG_NAME})
    endif()
endfunction()

# tavrin_expose_headers(target)
# A target's include path holds its own headers and those of what it links, nothing else: each target gets
# an include root of its own with a link to each of its headers, under the header's path in src/, so an
# include of a library the target does not link fails to build.
function(tavrin_expose_headers target)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${root})
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/src ${path})
        if(NOT name MATCHES "\\.h$" OR name MATCHES "^\\.\\.")
            continue() # not a header, or one generated in the build
        endif()
        get_filename_component(folder ${root}/${name} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${path} ${root}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tavrin_add_qml_module(TARGET URI uri [QML_FILES ...] [SOURCES ...] [DEPENDENCIES uri...] [LIBS ...])
# One QML module per UI folder, linked statically. QML files may sit in subfolders (ui/, widgets/, pages/)
# and appear flat in the module under their file name. LIBS are the C++ libraries and the modules this one
# uses; linking a module's target also links its plugin, so whoever links the top module gets them all.
function(tavrin_add_qml_module target)
    cmake_parse_arguments(ARG "" "URI" "QML_FILES;SOURCES;DEPENDENCIES;LIBS" ${ARGN})
    foreach(file IN LISTS ARG_QML_FILES)
        get_filename_component(name ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    string(REPLACE "." "/" module_path ${ARG_URI})
    qt_add_qml_module(${target}
        URI ${ARG_URI}
        VERSION 1.0
        STATIC
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${module_path}
        QML_FILES ${ARG_QML_FILES}
        SOURCES ${ARG_SOURCES}
        DEPENDENCIES QtQuick ${ARG_DEPENDENCIES})
    target_link_libraries(${target} PUBLIC Qt6::Quick ${ARG_LIBS})
    # The generated type registrations include each header by its bare name.
    foreach(source IN LISTS ARG_SOURCES)
        get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR}/${source} DIRECTORY)
        target_include_directories(${target} PRIVATE ${dir})
    endforeach()
    tavrin_expose_headers(${target})
    # Whoever links the module gets its plugin, which registers the module with the QML engine.
    foreach(lib IN LISTS ARG_LIBS)
        if(TARGET ${lib}plugin)
            target_link_libraries(${target} PUBLIC ${lib}plugin)
        endif()
    endforeach()
endfunction()
