/*
 * Shows one folder at a time and hands the chosen file, or nothing, to a callback. Opening copies
 * the template and lists the starting folder; clicks, the path field and the keys then lead either
 * to another listing or to closing. Folders and files go through one decision, which looks at the
 * disk at that moment and not at what was listed. Choosing a file also stores its folder for the
 * next opening.
 */
#include "editors/controls/file_dialog.h"

#include <algorithm>

#include "core/scene/children.h"
#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

namespace fs = std::filesystem;

constexpr Color kMarkedEntry{0.55f, 0.85f, 1, 1};
/// The longest time between the two clicks of a double click, in seconds of the unscaled clock.
constexpr double kDoubleClick = 0.4;
constexpr std::string_view kLastFolderFile = "file_dialog_folder.txt";

/// The folder of the last file chosen, kept in the persistent folder so that the next start opens there too.
Path LastFolder() {
  const Path remembered = Engine::current().settings().persistentFolder / kLastFolderFile;
  // With an error code, the file system calls report a failure as false and do not throw, so a
  // folder that has since gone leads to the data folder.
  std::error_code unreadable;
  if (fs::exists(remembered, unreadable)) {
    const Path folder(std::string(Trim(ReadFile(remembered))));
    if (fs::is_directory(folder, unreadable)) return folder;
  }
  return Engine::current().settings().dataFolder;
}

void RememberFolder(const Path& folder) {
  // Only a convenience: a folder that cannot be written must not stop the choice.
  Guarded([&] { SafeWrite(Engine::current().settings().persistentFolder / kLastFolderFile, folder.string() + "\n"); });
}

struct FolderEntry {
  Path path;
  bool isFolder = false;
};

/// Folders first, each group by name, without what is hidden.
std::vector<FolderEntry> ListFolder(const Path& folder, std::error_code& failure) {
  std::vector<FolderEntry> entries;
  for (fs::directory_iterator at(folder, failure); !failure && at != fs::directory_iterator(); at.increment(failure)) {
    // An entry whose kind cannot be read counts as a file. Its error is kept apart from the
    // listing's own, which would end the loop.
    std::error_code unreadable;
    if (!at->path().filename().string().starts_with('.')) entries.push_back({at->path(), at->is_directory(unreadable)});
  }
  // False sorts before true, so a folder "b" comes before a file "a". Lower case makes the order
  // ignore case.
  const auto rank = [](const FolderEntry& entry) { return std::pair(!entry.isFolder, ToLower(entry.path.string())); };
  std::sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  return entries;
}

}  // namespace

void FileDialog::Describe(TypeBuilder<FileDialog>& type) {
  type.Stored("title", &FileDialog::m_Title)
      .Stored("notice", &FileDialog::m_Notice)
      .Stored("pathField", &FileDialog::m_PathField)
      .Stored("list", &FileDialog::m_List)
      .Stored("folderEntry", &FileDialog::m_FolderEntry)
      .Stored("fileEntry", &FileDialog::m_FileEntry)
      .Stored("upButton", &FileDialog::m_UpButton)
      .Stored("openButton", &FileDialog::m_OpenButton)
      .Stored("cancelButton", &FileDialog::m_CancelButton);
}

FileDialog& FileDialog::Open(const std::string& title, Completion onClosed) {
  const Ref<SceneObject> look = Resources::Load<SceneObject>("Editor/FileDialog");
  if (!look || !look->GetComponent<FileDialog>()) throw Error("the game has no template Resources/Editor/FileDialog");
  FileDialog& dialog = Instantiate(*look->GetComponent<FileDialog>());
  dialog.m_Title->SetText(title);
  // Set before the first listing, so the dialog has its callback from the moment it shows entries.
  dialog.m_OnClosed = std::move(onClosed);
  dialog.Browse(LastFolder());
  return dialog;
}

void FileDialog::Awake() {
  // The parent of a root folder is the root itself, so going up from there just lists it again.
  m_UpButton->onClick.Subscribe(*this, [this] { Browse(m_Folder.parent_path()); });
  m_OpenButton->onClick.Subscribe(*this, [this] { Accept(typedPath()); });
  m_CancelButton->onClick.Subscribe(*this, [this] { Close(std::nullopt); });
}

void FileDialog::Update() {
  if (Input::current().GetKeyDown(KeyCode::Return)) {
    Accept(typedPath());
  } else if (Input::current().GetKeyDown(KeyCode::Escape)) {
    Close(std::nullopt);
  }
}

void FileDialog::Browse(const Path& folder) {
  // A path that ends in a separator has no file name, and its parent is the same folder without
  // the separator: "/a/b/" becomes "/a/b". Without this, the first step up from "/a/b/" would stay
  // in "/a/b".
  m_Folder = folder.has_filename() ? folder : folder.parent_path();
  // A click in the new list must not count as the second click on an entry of the old one.
  m_Marked.clear();
  // Joining with an empty name adds the closing separator, so a file name can be typed right
  // behind it.
  m_PathField->SetText((m_Folder / "").string());
  DestroyChildren(*m_List->content);
  m_List->StopMovement();
  m_List->SetContentAnchoredPosition({});

  std::error_code failure;
  for (const FolderEntry& entry : ListFolder(m_Folder, failure)) AddEntry(entry.path, entry.isFolder);
  m_Notice->SetText(failure ? "无法读取此文件夹" : "");
}

void FileDialog::AddEntry(const Path& path, bool isFolder) {
  Button& entry = Instantiate(isFolder ? *m_FolderEntry : *m_FileEntry, &*m_List->content);
  entry.SetName(path.filename().string());
  entry.object().GetComponentInChildren<Text>(true)->SetText(entry.name());
  entry.object().SetActive(true);
  entry.onClick.Subscribe(*this, [this, path] {
    // One click marks the entry, and a second one on it soon after opens it, as Return does.
    const double now = Time().unscaledTime();
    // Clicks on the same path at 10.0 and 10.3 seconds open it. At 10.0 and 10.5 the second only
    // marks it again and starts a new wait.
    const bool twice = m_Marked == path && now - m_MarkedAt <= kDoubleClick;
    m_Marked = path;
    m_MarkedAt = now;
    // Returns at once, because accepting may have replaced the rows or closed the dialog.
    if (twice) return Accept(path);
    m_PathField->SetText(path.string());
    for (const Transform* row : m_List->content->children()) {
      row->object().GetComponent<Graphic>()->SetColor(row->name() == path.filename() ? kMarkedEntry : kWhite);
    }
  });
}

void FileDialog::Accept(const Path& path) {
  std::error_code unreadable;
  if (fs::is_directory(path, unreadable)) {
    Browse(path);
  } else if (fs::is_regular_file(path, unreadable)) {
    RememberFolder(path.parent_path());
    Close(path);
  } else {
    m_Notice->SetText("找不到此文件");
  }
}

// A relative text is joined to the shown folder, while an absolute one replaces it. In "/a/b",
// typing "../c" gives "/a/c", and an empty field gives the folder itself.
Path FileDialog::typedPath() const { return (m_Folder / m_PathField->text()).lexically_normal(); }

void FileDialog::Close(std::optional<Path> chosen) {
  object().SetActive(false);
  Destroy(object());
  // The callback is taken out before it is called, so it runs at most once even if the dialog is
  // closed again before its object is gone.
  if (const Completion onClosed = std::exchange(m_OnClosed, nullptr)) onClosed(std::move(chosen));
}

}  // namespace orbis
