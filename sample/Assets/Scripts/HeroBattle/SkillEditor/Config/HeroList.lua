-- The heroes that the editors know, by the name of their model without "_battle".
return {
  Knight = {
    heroType = 1001,
    requiredSkillList = {
      { id = 100101, name = "斩击" },
      { id = 100103, name = "盾击" },
      { id = 100102, name = "旋风斩" },
    },
  },
  Archer = {
    heroType = 1002,
    requiredSkillList = {
      { id = 100201, name = "连射" },
      { id = 100202, name = "穿云箭" },
    },
  },
  Mage = {
    heroType = 1003,
    requiredSkillList = {
      { id = 100301, name = "火球" },
      { id = 100302, name = "冰霜新星" },
    },
  },
}
