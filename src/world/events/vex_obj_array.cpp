#include "world/events/vex_obj_array.h"

#include "core/single_instance.h"

namespace xv {

TVex_objArray* SceneObjects() { return GlobalInstance<TVex_objArray>::Get(); }
TVex_objArray& CreateSceneObjects() { return GlobalInstance<TVex_objArray>::Create(); }
void DestroySceneObjects() { GlobalInstance<TVex_objArray>::Destroy(); }

}  // namespace xv
