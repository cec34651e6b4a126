-- Which model of a hero shows at a number of stars: hero type -> { [star] = model rank }.
return {
  [1001] = { [3] = 2, [5] = 3 },
  [1002] = { [4] = 2, [6] = 3 },
  [1003] = { [5] = 2, [7] = 3 },
}
