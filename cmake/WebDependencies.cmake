# The libraries of the browser build, under the target names the desktop build finds them by, so
# src/ builds the same way for both. Bullet, SDL2, SDL2_mixer and ImGui come from the WebAssembly
# prefix scripts/install-web-deps made from Debian's sources; GLM, nlohmann/json and stb are
# Debian's header-only packages, reached through a folder of links so that no other system header
# comes before Emscripten's own.
set(BAIZORA_WEB_PREFIX "" CACHE PATH "The prefix scripts/install-web-deps printed")
if(NOT EXISTS "${BAIZORA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "BAIZORA_WEB_PREFIX (\"${BAIZORA_WEB_PREFIX}\") holds no WebAssembly SDL2: "
                      "run scripts/install-web-deps and pass the prefix it prints")
endif()

set(headers "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${headers}")
foreach(dir glm nlohmann stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${headers}/${dir}" SYMBOLIC)
endforeach()

function(baizora_web_library name)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${arg_LIBS}"
                                           INTERFACE_LINK_OPTIONS "${arg_OPTIONS}")
endfunction()

set(lib "${BAIZORA_WEB_PREFIX}/lib")
baizora_web_library(glm::glm INCLUDES "${headers}")
baizora_web_library(nlohmann_json::nlohmann_json INCLUDES "${headers}")
baizora_web_library(PkgConfig::BULLET INCLUDES "${BAIZORA_WEB_PREFIX}/include/bullet"
                    LIBS "${lib}/libBulletDynamics.a;${lib}/libBulletCollision.a;${lib}/libLinearMath.a")
baizora_web_library(SDL2::SDL2 INCLUDES "${BAIZORA_WEB_PREFIX}/include/SDL2" LIBS "${lib}/libSDL2.a")
baizora_web_library(SDL2_mixer::SDL2_mixer INCLUDES "${BAIZORA_WEB_PREFIX}/include/SDL2"
                    LIBS "${lib}/libSDL2_mixer.a;${lib}/libSDL2.a")
baizora_web_library(PkgConfig::IMGUI INCLUDES "${BAIZORA_WEB_PREFIX}/include/imgui" LIBS "${lib}/libimgui.a")
# WebGL 2 is OpenGL ES 3.0; Emscripten's own GL library implements it.
baizora_web_library(OpenGL::OpenGL OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
# Debian's libstb is compiled for the desktop; the browser build compiles the same parts itself.
add_library(baizora_web_stb STATIC "${CMAKE_SOURCE_DIR}/src/engine/platform/web/StbLibrary.cpp")
target_include_directories(baizora_web_stb SYSTEM PUBLIC "${headers}/stb")
baizora_web_library(PkgConfig::STB LIBS baizora_web_stb)
