-- The clock of a scene's day and night. The framework only blends; when, and how fast, is the game's to say.
local DayNight = {}

--- Sets the lighting of a LightingInterpolation for a moment: day for IntervalTime seconds, dusk for TransitionTime,
--- then night and dawn for as long.
function DayNight.Show(cycle, seconds)
  local half = cycle.IntervalTime + cycle.TransitionTime
  local change = math.max(seconds % half - cycle.IntervalTime, 0) / cycle.TransitionTime
  cycle:SetInterpolationValue(seconds % (2 * half) < half and change or 1 - change)
end

--- From the beginning of dusk to the beginning of dawn.
function DayNight.IsNight(cycle, seconds)
  local half = cycle.IntervalTime + cycle.TransitionTime
  return (seconds - cycle.IntervalTime) % (2 * half) < half
end

return DayNight
