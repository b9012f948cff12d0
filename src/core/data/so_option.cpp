/*
 * Fills an option list from a data node, going down from the list to its picks and to each pick's
 * two sides, then stamps the picks.
 */
#include "core/data/so_option.h"

namespace rp {

void DataOption::Read(const DataNode& node, DataOption& out) {
  if (!node.IsObject()) return;
  node["ListSprite"].ReadList(out.ListSprite, [](const DataNode& e, std::shared_ptr<Sprite>& s) { e.ReadSprite(s); });
}

void DataPick::Read(const DataNode& node, DataPick& out) {
  if (!node.IsObject()) return;
  node["icon"].ReadSprite(out.icon);
  DataOption::Read(node["_dataRight"], out._dataRight);
  DataOption::Read(node["_dataLeft"], out._dataLeft);
}

void SO_Option::SetData() {
  for (size_t i = 0; i < _data.size(); ++i) _data[i].SetData(int(i), typeOption);
}

void SO_Option::Read(const DataNode& node, SO_Option& out) {
  if (!node.IsObject()) return;
  node["size"].Read(out.size);
  node["typeOption"].Read(out.typeOption);
  node["_data"].ReadList(out._data, [](const DataNode& e, DataPick& p) { DataPick::Read(e, p); });
  // Has to come after the reads, since it uses both _data and typeOption: the third pick gets id
  // 2.
  out.SetData();
}

}  // namespace rp
