#pragma once

#include <functional>
#include <optional>

#include "engine/base/files.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/text/text.h"

namespace orbis {

/// Lets the user choose one file, over everything else. A click marks an entry, and a double click or Return opens
/// the folder or takes the file; a path can also be typed.
class FileDialog : public Component {
 public:
  /// Gets the file's absolute path, or nothing when the user cancels.
  using Completion = std::function<void(std::optional<Path>)>;

  static void Describe(TypeBuilder<FileDialog>& type);

  /// Shows the built-in template "Editor/FileDialog", in the folder of the last choice, also one of an earlier run,
  /// or else in the data folder.
  static FileDialog& Open(const std::string& title, Completion onClosed);

 private:
  void Awake() override;
  void Update() override;

  void Browse(const Path& folder);
  void AddEntry(const Path& path, bool isFolder);
  /// Opens the folder or takes the file.
  void Accept(const Path& path);
  Path typedPath() const;
  void Close(std::optional<Path> chosen);

  Ref<Text> m_Title;
  Ref<Text> m_Notice;
  Ref<InputField> m_PathField;
  Ref<ScrollRect> m_List;
  Ref<Button> m_FolderEntry;
  Ref<Button> m_FileEntry;
  Ref<Button> m_UpButton;
  Ref<Button> m_OpenButton;
  Ref<Button> m_CancelButton;

  Path m_Folder;
  /// The entry that the last click marked, and when.
  Path m_Marked;
  double m_MarkedAt = 0;
  Completion m_OnClosed;
};

}  // namespace orbis
