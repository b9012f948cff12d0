/*
 * Holds three spring parameters read from a JSON asset through the shared loader, which reports
 * bad fields and still returns the object.
 */
#pragma once
// SO_DataSpringFeel: the parameters of one damped spring effect.
#include <memory>
#include <string>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"

namespace rp {

class SO_DataSpringFeel : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "spring setting";
  // All three stay 0 when their field is missing or not a number.
  float frequency = 0;
  float dampingRatio = 0;
  float offsetSpringFeel = 0;

  static std::shared_ptr<SO_DataSpringFeel> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_DataSpringFeel>(res, path, error);
  }
  // Each field is read independently, so one bad value does not stop the others.
  static void Read(const DataNode& node, SO_DataSpringFeel& out) {
    node["frequency"].Read(out.frequency);
    node["dampingRatio"].Read(out.dampingRatio);
    node["offsetSpringFeel"].Read(out.offsetSpringFeel);
  }
};

}  // namespace rp
