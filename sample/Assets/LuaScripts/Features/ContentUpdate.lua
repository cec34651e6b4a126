-- Brings the content up to date before anything is shown: asks the server, downloads, verifies, installs, and restarts
-- the game. Whatever goes wrong, the game starts with the content that it has, and tries again at the next start.
local CoController = require("CoController")
local Web = require("Network.Web")

local ContentUpdate = {
  --- "checking", "downloading", "extracting", "installing" and "restarting" in turn; or, at the end, "current",
  --- "offline" or "failed".
  state = "checking",
  --- Of the present state, from 0 to 1.
  progress = 0,
  --- Of the content that is running.
  version = nil,
  --- The server's description of the newest content: version, url, zipfile, size and sha256.
  latest = nil,
}

local DOWNLOAD_ATTEMPTS = 3
--- Names the version that the game last restarted for, until the start that follows.
local RESTARTED_FOR = "restarted_for.txt"

local function Manager() return Game.GameUpdate.ResourceManager.Instance end

local function RunningVersion()
  local installed = CustomFileSystem(Engine.Application.persistentDataPath .. "/update/bundles")
  if Manager():CheckUserVersionValid() and installed:Exists("version.txt") then
    return installed:Read("version.txt")
  end
  return Utils.GetTomlValueWithStringType("VersionCode")
end

local function IsNewer(version, than)
  local older = than:gmatch("%d+")
  for part in version:gmatch("%d+") do
    local difference = tonumber(part) - tonumber(older() or 0)
    if difference ~= 0 then return difference > 0 end
  end
  return false
end

--- Runs one operation of the resource manager to its end, and returns whether it went well.
local function Step(state, operation, request)
  ContentUpdate.state = state
  Manager()[operation](Manager(), request)
  CoController.WaitUntil(function()
    ContentUpdate.progress = request.finished and 1 or request.progress or 0
    return request.finished
  end)
  return not request.error
end

--- The length of the zip as the server sends it; nil when the server does not say.
local function RemoteSize(latest)
  local request = { url = latest.url .. "/" .. latest.zipfile }
  Manager():GetRemoteFileSize(request)
  CoController.Await(request)
  return request.count == 1 and request.size or nil
end

--- Each attempt goes on from where the last one stopped, and the first from where an earlier run of the game did.
local function Download(latest)
  local size = RemoteSize(latest) or tonumber(latest.size)
  -- Such a zip could never pass its digest, so it is not worth the wait.
  if size ~= tonumber(latest.size) then
    Utils.LogWarning(("The update's zip has %d bytes, and its description says %s."):format(size, latest.size))
    return false
  end
  local downloaded = Manager():GetConsecutiveZipSize(latest.zipfile)
  if Manager():HasZip(latest.zipfile) then
    print(("Content %s is downloaded already."):format(latest.version))
  elseif downloaded > 0 then
    print(("Going on with the download of content %s from byte %d of %d."):format(latest.version, downloaded, size))
  end
  for _ = 1, DOWNLOAD_ATTEMPTS do
    if Step("downloading", "StartDownloadZip", { url = latest.url, zipfile = latest.zipfile, size = size }) then
      return true
    end
  end
  return false
end

local function Install(latest)
  return Download(latest)
    and Step("extracting", "ExtractZip", { zipfile = latest.zipfile, sha256 = latest.sha256 })
    and Step("installing", "RecompressAssetBundleFromTemp", { Parallel = 4, versionCode = latest.version })
end

--- The news of the realm, which is what the sample's update changes. In English unless there is one in `language`.
function ContentUpdate.Notice(language)
  local Load = Game.ResourceController.LoadText
  return ((language and Load("notice", "notice_" .. language) or Load("notice", "notice")):gsub("%s+$", ""))
end

function ContentUpdate.Start()
  ContentUpdate.version = RunningVersion()
  local records = CustomFileSystem(Engine.Application.persistentDataPath .. "/update")
  local restartedFor = records:Exists(RESTARTED_FOR) and records:Read(RESTARTED_FOR) or nil
  records:Delete(RESTARTED_FOR)
  local latest = Web.GetJson("/update/latest")
  ContentUpdate.latest = latest

  if not latest then
    ContentUpdate.state = "offline"
  elseif not IsNewer(latest.version, ContentUpdate.version) then
    ContentUpdate.state = "current"
  elseif restartedFor == latest.version then
    -- What was installed is not what the server describes, and another round would end the same way.
    print(("Content %s was installed, but content %s runs after the restart for it; playing that until the next start.")
      :format(latest.version, ContentUpdate.version))
    ContentUpdate.state = "failed"
  elseif Install(latest) then
    print(("Installed content %s. Restarting."):format(latest.version))
    records:Write(RESTARTED_FOR, latest.version)
    ContentUpdate.state = "restarting"
    GameController.instance:LoadNewGame()
    return false
  else
    ContentUpdate.state = "failed"
  end
  print(("Content %s (%s): %s"):format(ContentUpdate.version, ContentUpdate.state, ContentUpdate.Notice()))
end

return ContentUpdate
