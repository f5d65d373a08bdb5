// How much of the record tree a report shows (option -s).
#pragma once

namespace kelvane {

enum class ReportScope { Default, ModelOnly, All };

}  // namespace kelvane
