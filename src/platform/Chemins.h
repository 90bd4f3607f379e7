#pragma once
// Paths are bytes: the environment, the command line and the file system give bytes, which the
// core's files keep as they are. Qt keeps text: a path goes through Qt only when Qt gives its
// bytes back unchanged; otherwise the program says so.

#include <QString>
#include <filesystem>
#include <optional>

namespace brivanto {

// The path as Qt text, when Qt gives the same bytes back from it; nothing otherwise (bytes
// that do not form text in the system's encoding, such as 0xE9 alone in UTF-8).
std::optional<QString> cheminPourQt(const std::filesystem::path& chemin);

// The path to show in a message: unreadable bytes become replacement marks.
QString cheminLisible(const std::filesystem::path& chemin);

// The bytes Qt's text stands for (a path the player typed or chose in a dialog).
std::filesystem::path cheminDeQt(const QString& chemin);

} // namespace brivanto
