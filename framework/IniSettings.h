// Settings read from an INI-style text (inspect.conf): text values under the full key
// "section::key", with a default value for missing keys and optional upper-casing of keys.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "framework/templates/RecursiveMutex.h"

namespace velq {

class IniSettings {
public:
  // Without sections every line is a key line and the full key is the key alone. Without case
  // sensitivity keys and section names are upper-cased wherever they are stored or compared.
  IniSettings(bool sectionsEnabled, bool caseSensitive);

  // Changes how later keys are read and compared; stored keys stay as they are.
  void setFlags(bool sectionsEnabled, bool caseSensitive);

  // False when the file cannot be opened; the store is then unchanged, even without append.
  bool load(const std::string& path, bool append, bool overwrite);
  // Reads settings text as load reads a file's contents. Without append the store is emptied
  // first; without overwrite a key already stored keeps its value.
  void loadText(std::string_view text, bool append, bool overwrite);

  // The value under fullKey, or the (empty) default value. The reference stays valid until the
  // entry is removed or the store destroyed. found, when given, tells which of the two it is.
  const std::string& lookup(const std::string& fullKey, bool* found) const;
  // With sections the key needs a "::" that neither starts nor ends it; false when refused.
  bool set(const std::string& fullKey, const std::string& value);
  // The keys stored under one section, in ascending byte order. Takes no lock: it must not run
  // beside a change of the store.
  std::set<std::string> listSection(const std::string& section) const;

private:
  std::string normalised(std::string text) const;
  void readLine(std::string_view line, std::string& section, bool overwrite);
  void readKeyLine(std::string_view line, const std::string& section, bool overwrite);

  std::map<std::string, std::string> entries_;
  bool sectionsEnabled_;
  bool caseSensitive_;
  mutable templates::platform::RecursiveMutex mutex_;
  std::string defaultValue_;
};

}  // namespace velq
