#pragma once
// What a step, a makeover or a bonus pays: the base amount raised by the salon's decoration
// percentage, in whole coins: base × (100 + percentage) / 100, truncated (5 % of 100 pays
// 105, 35 % of 50 pays 67).
namespace rp {

class Engine;

int PayoutWithDecor(int _base, int _percentDecor);
// The salon's decoration percentage now (0 in a game without the salon).
int CurPercentDecor(Engine& engine);

}  // namespace rp
