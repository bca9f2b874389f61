#pragma once
// Boost.JSON writes compact text only; the diagnostic reports are read by people, so they
// go through this two-space indented form ("key": value, one member per line).

#include <string>

#include <boost/json/value.hpp>

namespace Battle {

std::string WriteIndentedJson(const boost::json::value& value);

}  // namespace Battle
