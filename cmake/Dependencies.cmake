# Every library the project uses, each found once and exposed as one imported target.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
# Animated pictures and video for the media views.
find_package(GIF REQUIRED)
# PNGs are told apart with libpng, and the tests write PNGs of every kind with it.
find_package(PNG REQUIRED)
# Sheet pages are baked as lossy WebP in bands and read back band by band.
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp)
# Whole pictures inflate through libdeflate, several times faster than a streaming reader.
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(AV REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
find_path(HTTPLIB_INCLUDE httplib.h REQUIRED)
# Debian builds the loopback server the tests use as a library; its header only declares it.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
