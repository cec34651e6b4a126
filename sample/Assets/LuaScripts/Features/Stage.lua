-- The empty scene in which the features after this one put their objects. After a restart it takes the place of the
-- scene "Loading", which the framework shows until the scripts load another.
local Stage = {}

function Stage.Start()
  Engine.SceneManager.LoadScene("Stage", Engine.LoadSceneMode.Single)
end

return Stage
