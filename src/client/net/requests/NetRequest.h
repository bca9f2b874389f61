#pragma once
// A request record as the batch carries it: any record of the command tables, written once with
// the command records' writer (its declared fields in declaration order, none as null, a record
// without fields as {}), and the command table that names it on the wire.

#include <boost/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"

namespace Client::Net {

// A request record: declared fields and a declared type name.
template <class T>
concept INetRequest = Meta::Records::Json::JsonRecord<T> && Ember::HasTypeName<T>;

// Record type -> command name.
using CommandTable = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::type_index, std::string>;

class NetRequest {
public:
    template <INetRequest T>
    NetRequest(const T& request)  // NOLINT(google-explicit-constructor): a list of records reads as requests
        : type_(typeid(T)),
          typeName_(Ember::TypeName<T>()),
          json_(Meta::Records::Json::ToJsonObject(request)) {}

    std::type_index Type() const { return type_; }
    const std::string& TypeName() const { return typeName_; }
    const boost::json::object& Json() const { return json_; }

private:
    std::type_index type_;
    std::string typeName_;
    boost::json::object json_;
};

// {"<command name>": <record>}, or none when the table does not list the record's type.
std::optional<boost::json::object> ToRequestMember(const NetRequest& request, const CommandTable& commands);

// The "Requests" array: one member object per listed request, in order; a request the table does
// not list is left out and handed to onDropped.
boost::json::array ToRequestsArray(const std::vector<NetRequest>& requests, const CommandTable& commands,
                                   const std::function<void(const NetRequest&)>& onDropped = nullptr);

}  // namespace Client::Net
