#pragma once
// FlowType: whether a resource log records something earned (Source) or spent (Sink).
namespace kovrin {

enum class FlowType : int { Source = 0, Sink = 1 };

}  // namespace kovrin
