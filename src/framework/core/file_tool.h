// Operations on files, folders and their names. They throw on failure, except the "Safe" ones.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fp {

enum class TextEncoding { Latin1, Utf8, Utf16LittleEndian, Utf16BigEndian };

class FileTool {
 public:
  // Creates the folder that the file lies in.
  static void CreatFilePath(const std::string& filepath);
  static void CreatPath(const std::string& path);

  // Empties the folder, if there is one, and keeps it.
  static void DeleteDirectory(const std::string& path);
  static void SafeDeleteDirectory(const std::string& path);
  static void CopyDirectory(const std::string& sourcePath, const std::string& destinationPath);
  static void SafeCopyDirectory(const std::string& sourcePath, const std::string& destinationPath);
  // Does nothing when there is no such file.
  static void ChangeFileName(const std::string& path, const std::string& newName);

  // An "expand name" is an extension, without its dot.
  static std::string RemoveExpandName(const std::string& name);
  static std::string GetExpandName(const std::string& name);
  static std::string GetFileNameByPath(const std::string& path);
  static std::string GetFileNameBySring(std::string_view path);

  // Every file below `path` with that extension, or any of those. Failures are logged.
  static void RecursionFileExecute(const std::string& path, const std::string& expandName,
                                   const std::function<void(const std::string&)>& handle);
  static std::vector<std::string> GetAllFileNamesByPath(
      const std::string& path, const std::vector<std::string>& expandNames);

  // By byte-order mark, else UTF-8 if the bytes are valid as that, else Latin-1.
  static TextEncoding GetEncodingType(const std::string& path);
  // Throws when the bytes end in the middle of a character.
  static bool IsUTF8Bytes(std::string_view data);
  static void ConvertFileEncoding(const std::string& sourceFile, const std::string& destFile,
                                  TextEncoding targetEncoding);
  // The bytes of a text file as UTF-8, which they are taken for unless a byte-order mark differs.
  static std::string DecodeText(std::string_view bytes);
};

}  // namespace fp
