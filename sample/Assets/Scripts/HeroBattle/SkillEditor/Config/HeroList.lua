-- The heroes that the skill editor knows, by the name of their model without "_battle".
return {
  Knight = {
    heroType = 1001,
    requiredSkillList = {
      { id = 100101, name = "斩击" },
      { id = 100103, name = "盾击" },
      { id = 100102, name = "旋风斩" },
    },
  },
}
