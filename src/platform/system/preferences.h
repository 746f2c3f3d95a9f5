#pragma once

#include <string>
#include <string_view>

/// Small values kept between runs, in a text file of the data folder. A value of another type than the one asked for
/// counts as absent. Main thread only.
namespace Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback);
float GetFloat(std::string_view key, float fallback);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);

/// Replaces all values by those of the file's readable lines. The engine loads at start-up and saves on quitting.
void Load();
void Save();

}  // namespace Preferences
