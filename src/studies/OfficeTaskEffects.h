#pragma once
// What a student-union job pays, applied silently (the work result panel lists the gains
// itself) and written as the result panel's lines. Contribution and connections grow with the
// protagonist's charm: the factor is the charm multiplier plus one.
#include <string>

namespace game::office {

// The charm multiplier m: displayed charm ^ 0.7 ÷ 10, rounded to two decimals.
float TaskMultiple();
// The factor a job's contribution and connections are paid at: m + 1.
float TaskFactor();
// Applies one effect "name：value"; an unknown name logs "SomethingWrong" and changes nothing.
void DoNewTaskEffect(const std::string& Effect);
// The result line of one effect ("智商+5", "贡献值+75(加成1.5倍)"); an unknown name logs
// "SomethingWrong" and gives an empty line.
std::string GetNewTaskEffectStr(const std::string& Effect);

}  // namespace game::office
