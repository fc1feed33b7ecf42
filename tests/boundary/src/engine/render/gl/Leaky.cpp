// Each include below reaches past the generic renderer; the boundary check must name each one.
#include <glm/glm.hpp>

#include "engine/core/ContentError.h"
#include "engine/pool/TableStage.h"
#include "engine/render/mesh/MeshData.h"
#include "host/TableDimensions.h"
