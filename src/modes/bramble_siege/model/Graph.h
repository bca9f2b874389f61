#pragma once
// A directed graph with data on its nodes and edges: nodes and edges keep insertion order, at
// most one edge per ordered pair of nodes, and each node's outgoing edges keep theirs.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "math/VersionedList.h"

namespace BrambleSiege::Gameplay::Data {

template <typename TNode>
struct GraphNode {
    int32_t Id = 0;
    TNode Metadata{};
};

template <typename TEdge>
struct GraphEdge {
    int32_t From = 0;
    int32_t To = 0;
    // Carried only; roads are measured by their spline length.
    float Weight = 0.0f;
    TEdge Metadata{};
};

template <typename TNode, typename TEdge>
class Graph {
public:
    using Node = GraphNode<TNode>;
    using Edge = GraphEdge<TEdge>;

    // The edges leaving one node, in insertion order.
    class Connections {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Edge;
            using difference_type = std::ptrdiff_t;
            using pointer = const Edge*;
            using reference = const Edge&;

            Iterator() = default;
            Iterator(const std::vector<Edge>* edges, const std::pair<int32_t, size_t>* at) : edges_(edges), at_(at) {}
            const Edge& operator*() const { return (*edges_)[at_->second]; }
            const Edge* operator->() const { return &(*edges_)[at_->second]; }
            Iterator& operator++() {
                ++at_;
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++at_;
                return before;
            }
            bool operator==(const Iterator& other) const { return at_ == other.at_; }

        private:
            const std::vector<Edge>* edges_ = nullptr;
            const std::pair<int32_t, size_t>* at_ = nullptr;
        };

        Connections(const std::vector<Edge>& edges, const std::vector<std::pair<int32_t, size_t>>& targets)
            : edges_(&edges), targets_(&targets) {}
        Iterator begin() const { return Iterator(edges_, targets_->data()); }
        Iterator end() const { return Iterator(edges_, targets_->data() + targets_->size()); }
        size_t size() const { return targets_->size(); }
        bool empty() const { return targets_->empty(); }

    private:
        const std::vector<Edge>* edges_;
        const std::vector<std::pair<int32_t, size_t>>* targets_;
    };

    Graph() = default;

    // The reading form: every node, then every edge, then an empty outgoing list for every
    // node without roads.
    Graph(std::vector<Node> nodes, std::vector<Edge> edges) {
        for (Node& node : nodes) {
            AddNode(std::move(node));
        }
        for (Edge& edge : edges) {
            AddEdge(std::move(edge));
        }
        for (const Node& node : nodes_) {
            connectionsMap_.try_emplace(node.Id);
        }
    }

    const std::vector<Node>& Nodes() const { return nodes_; }
    const std::vector<Edge>& Edges() const { return edges_; }

    void AddNode(Node node) {
        if (nodesById_.contains(node.Id)) {
            throw Ember::Exception("Node with same key already exists!");
        }
        nodesById_.emplace(node.Id, nodes_.size());
        nodes_.push_back(std::move(node));
    }

    // The edge joins the edge list before the duplicate check, as the list is the document's.
    void AddEdge(Edge edge) {
        if (!nodesById_.contains(edge.From)) {
            throw Ember::Exception(Ember::Format("Missing node with id:{0}", edge.From));
        }
        if (!nodesById_.contains(edge.To)) {
            throw Ember::Exception(Ember::Format("Missing node with id:{0}", edge.To));
        }
        const int32_t from = edge.From;
        const int32_t to = edge.To;
        edges_.push_back(std::move(edge));
        auto& targets = connectionsMap_[from];
        for (const auto& target : targets) {
            if (target.first == to) {
                throw Ember::Exception(Ember::Format("Connection between {0} and {1} already exists", from, to));
            }
        }
        targets.emplace_back(to, edges_.size() - 1);
    }

    const Node& GetNode(int32_t id) const {
        auto it = nodesById_.find(id);
        if (it == nodesById_.end()) {
            throw Ember::KeyNotFoundException(Battle::Utils::OrderedCollections::Detail::KeyNotFoundMessage);
        }
        return nodes_[it->second];
    }

    const Edge& GetConnection(int32_t from, int32_t to) const {
        for (const auto& target : Targets(from)) {
            if (target.first == to) {
                return edges_[target.second];
            }
        }
        throw Ember::KeyNotFoundException(Battle::Utils::OrderedCollections::Detail::KeyNotFoundMessage);
    }

    Connections GetConnections(int32_t from) const { return Connections(edges_, Targets(from)); }

private:
    const std::vector<std::pair<int32_t, size_t>>& Targets(int32_t from) const {
        auto it = connectionsMap_.find(from);
        if (it == connectionsMap_.end()) {
            throw Ember::KeyNotFoundException(Battle::Utils::OrderedCollections::Detail::KeyNotFoundMessage);
        }
        return it->second;
    }

    std::vector<Node> nodes_;
    std::vector<Edge> edges_;
    // Indices into the lists, so a copied graph stays whole. Only looked up, never walked.
    std::unordered_map<int32_t, size_t> nodesById_;
    // Per start node: (end node, edge index) in insertion order.
    std::unordered_map<int32_t, std::vector<std::pair<int32_t, size_t>>> connectionsMap_;
};

}  // namespace BrambleSiege::Gameplay::Data
