find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    fmt sdl2 glesv2 libunibreak stb tinygltf openal openssl libzip zlib tomlplusplus)
# Linked into the program from their archives: every shared library costs each start its loading and the look-up of its
# symbols. FreeType brings the image and compression codecs that it needs, which nothing else loads.
pkg_check_modules(Archived REQUIRED luajit freetype2 re2 protobuf-lite)
foreach(name luajit-5.1 freetype png16 brotlidec brotlicommon re2 protobuf-lite)
  find_library(${name}_ARCHIVE lib${name}.a REQUIRED)
  list(APPEND ARCHIVED_LIBRARIES ${${name}_ARCHIVE})
endforeach()
# Only libcurl's headers: the library and the many that it needs are loaded by the first request (curl_library.cpp).
pkg_check_modules(Curl REQUIRED libcurl)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

# By path: their pkg-config files add -llua5.1, which would silently take LuaJIT's place.
find_library(LPEG_LIBRARY liblua5.1-lpeg.a REQUIRED)
find_library(CJSON_LIBRARY liblua5.1-cjson.a REQUIRED)

# Stack texts in the log. The library comes with GCC, in a folder whose headers only g++ itself searches.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
                OUTPUT_VARIABLE BACKTRACE_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE)
cmake_path(REPLACE_FILENAME BACKTRACE_LIBRARY include OUTPUT_VARIABLE backtrace_headers)
set_source_files_properties(src/core/log/stack_text.cpp PROPERTIES COMPILE_OPTIONS -idirafter${backtrace_headers})

add_library(orbis_dependencies INTERFACE)
target_link_libraries(orbis_dependencies INTERFACE
    ${LPEG_LIBRARY} ${CJSON_LIBRARY} ${BACKTRACE_LIBRARY} ${ARCHIVED_LIBRARIES} PkgConfig::Libraries Threads::Threads
    ${CMAKE_DL_LIBS})
target_include_directories(orbis_dependencies INTERFACE ${Archived_INCLUDE_DIRS} ${Curl_INCLUDE_DIRS})
target_compile_options(orbis_dependencies INTERFACE ${Archived_CFLAGS_OTHER})
target_compile_definitions(orbis_dependencies INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
