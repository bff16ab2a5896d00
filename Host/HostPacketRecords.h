// The engine records that a scenario's packet step can write as a structure,
// struct NAME "Key=value ...": the keys name the record's fields, the values are whole numbers
// (a character record's name and pawn class are texts without blanks); fields the text does not
// name keep their defaults.
#pragma once

#include <string>

struct FHennaRecord;
struct ItemPacketData;
struct User;

// Fills the record from the structure's text; false and error for another structure name, an
// unknown key or a value that is no whole number of the field's range.
bool HostReadPacketRecord(const std::string& structName, const std::string& text, ItemPacketData& out,
                          std::string& error);
bool HostReadPacketRecord(const std::string& structName, const std::string& text, FHennaRecord& out,
                          std::string& error);
bool HostReadPacketRecord(const std::string& structName, const std::string& text, User& out, std::string& error);
