# The settings of one build of the game, in one place: its version, the
# package name the stores know it by, the store and web addresses, and the
# outside services' settings. Each is a cache variable that a release build
# overrides on the command line (cmake -DBURROW_PRIVACY_URL_IOS=...); the
# generated header burrowland/build_settings.h hands them to the code.
set(BURROW_VERSION ${PROJECT_VERSION})

set(BURROW_PACKAGE_NAME "org.burrowland.hamsterhouse" CACHE STRING "The package name the stores know the game by")
set(BURROW_APP_STORE_URL "https://apps.apple.com/app/burrowland/id0000000000"
  CACHE STRING "The game's page in the App Store")
set(BURROW_WEB_STORE_URL "https://play.google.com/store/apps/details?id="
  CACHE STRING "The store's web page of a package, followed by the package name; the desktop opens it for market:// links")
set(BURROW_DEVELOPER_PAGE_IOS "https://apps.apple.com/developer/burrowland/id0000000000"
  CACHE STRING "The maker's other games in the App Store")
set(BURROW_DEVELOPER_PAGE_OTHER "https://play.google.com/store/apps/dev?id=0000000000000000000"
  CACHE STRING "The maker's other games in the store of every other system")
set(BURROW_PRIVACY_URL_IOS "https://burrowland.example/privacy-ios" CACHE STRING "The privacy policy (iOS)")
set(BURROW_PRIVACY_URL_OTHER "https://burrowland.example/privacy" CACHE STRING "The privacy policy (other systems)")
set(BURROW_TERMS_URL_IOS "https://burrowland.example/terms-ios" CACHE STRING "The terms of use (iOS)")
set(BURROW_TERMS_URL_OTHER "https://burrowland.example/terms" CACHE STRING "The terms of use (other systems)")
set(BURROW_FEEDBACK_URL "mailto:feedback@burrowland.example?subject=Burrowland"
  CACHE STRING "Where \"Leave feedback\" leads: a mailto: or web address")

set(BURROW_CONSENT "none" CACHE STRING "Whether the desktop's consent service asks for the age gate: none or ask-age")
set_property(CACHE BURROW_CONSENT PROPERTY STRINGS none ask-age)
set(BURROW_CONSENT_STATE "granted" CACHE STRING "The consent state the desktop's consent service reports")
set(BURROW_REMOTE_CONFIG_URL "" CACHE STRING
  "Where the remote configuration is fetched from; empty: config/remote_config.json of the asset folder")
set(BURROW_UPDATE_URL "" CACHE STRING
  "Where the latest version is named; empty: config/latest_version.json of the asset folder")

configure_file(${PROJECT_SOURCE_DIR}/cmake/build_settings.h.in
  ${PROJECT_BINARY_DIR}/generated/burrowland/build_settings.h @ONLY)
add_library(burrow_build_settings INTERFACE)
target_include_directories(burrow_build_settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
