# Most of a file's compile time goes into templates that its neighbours use as well, so each folder is compiled as one
# translation unit, which more than halves a full build. The price: names in anonymous namespaces must differ within a
# folder. CMake's own unity builds hold absolute paths, which would keep checkouts from sharing ccache's work.
option(ORBIS_FOLDER_UNITS "Compile each folder as one translation unit" ON)
if(ORBIS_FOLDER_UNITS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ takes the included sources for headers.
  add_compile_options(-Wno-subobject-linkage)
endif()

# Replaces the sources in the list `variable`, which lie below the include root `root`, by their folders' units.
function(orbis_folder_units variable root)
  if(NOT ORBIS_FOLDER_UNITS)
    return()
  endif()
  foreach(source IN LISTS ${variable})
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${root} OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    string(REPLACE "/" "_" unit ${folder})
    string(APPEND includes_of_${unit} "#include \"${relative}\"\n")
    list(APPEND units ${unit})
    # What a file needs in order to compile, its unit needs too.
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    if(options)
      list(APPEND options_of_${unit} ${options})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES units)
  foreach(unit IN LISTS units)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/units/${unit}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${includes_of_${unit}}")
    if(options_of_${unit})
      set_source_files_properties(${file} PROPERTIES COMPILE_OPTIONS "${options_of_${unit}}")
    endif()
    list(APPEND files ${file})
  endforeach()
  set(${variable} ${files} PARENT_SCOPE)
endfunction()
