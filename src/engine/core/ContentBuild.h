#pragma once
// The objects of one scene or template file while it is being built, and the references between
// them that wait until every object of the file exists.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/GameObject.h"

namespace Baizora {

struct ContentBuild {
    struct PendingRef {
        std::string objectPath;
        std::string field;
        std::string kind;
        std::string target;
        std::function<bool(GameObject&)> bind;
    };

    std::string file;
    std::vector<std::shared_ptr<GameObject>> created;
    std::vector<std::shared_ptr<GameObject>> roots;
    std::vector<PendingRef> refs;
};

}  // namespace Baizora
