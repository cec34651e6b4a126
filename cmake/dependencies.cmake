find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    luajit fmt sdl2 glesv2 freetype2 libunibreak stb tinygltf openal
    libcurl openssl protobuf-lite libzip zlib re2 tomlplusplus)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

# By path: their pkg-config files add -llua5.1, which would silently take LuaJIT's place.
find_library(LPEG_LIBRARY liblua5.1-lpeg.a REQUIRED)
find_library(CJSON_LIBRARY liblua5.1-cjson.a REQUIRED)

add_library(orbis_dependencies INTERFACE)
target_link_libraries(orbis_dependencies INTERFACE
    ${LPEG_LIBRARY} ${CJSON_LIBRARY} PkgConfig::Libraries Threads::Threads ${CMAKE_DL_LIBS})
target_compile_definitions(orbis_dependencies INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
