/*
 * Picks the program's word catalogue by the user's Windows interface languages: they become
 * candidate resource names, and the first resource with any bytes is copied out. If the language
 * query fails, the candidates come from an empty list.
 */
#include "kit/win32/Words.h"

#include <cwchar>
#include <vector>

#include "kit/Languages.h"
#include "kit/win32/Utf16.h"
#include "kit/win32/Windows.h"

namespace kit::win32 {
namespace {

// The player's interface languages, best first ("fr-FR").
std::vector<std::string> PlayersLanguages() {
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size)) return {};
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  std::vector<std::string> languages;
  // The list ends in an empty name, so "fr-FR", null, "en-US", null, null gives two entries.
  for (const wchar_t* name = names.c_str(); *name; name += std::wcslen(name) + 1) {
    languages.emplace_back(name, name + std::wcslen(name));  // names are ASCII
  }
  return languages;
}

}  // namespace

std::string_view Resource(const wchar_t* name, const wchar_t* type) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(instance, name, type);
  HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
  if (!loaded) return {};
  // The view points into the loaded module itself, so there is nothing to free.
  return {static_cast<const char*>(LockResource(loaded)), SizeofResource(instance, found)};
}

std::string CarriedCatalogue() {
  for (const std::string& name : CatalogueNames(PlayersLanguages())) {
    if (const std::string_view words = Resource(Utf16(name).c_str(), L"CATALOGUE");
        !words.empty()) {
      return std::string(words);
    }
  }
  return {};
}

}  // namespace kit::win32
