#version 300 es
// Brush marks. Live marks are drawn in the world; settled marks are painted into their area's
// render texture, where world position p lands at (p - center) / size + 0.5. "_CenterSize"
// (center.xy, size.zw) is set only for painting into the texture.
uniform mat4 u_ViewProjection;
uniform mat4 u_Model;
uniform vec4 _CenterSize;

in vec3 a_Position;
in vec2 a_UV;

out vec2 v_UV;

void main() {
    v_UV = a_UV;
    vec4 world = u_Model * vec4(a_Position, 1.0);
    if (_CenterSize.z > 0.0 && _CenterSize.w > 0.0) {
        gl_Position = vec4((world.xy - _CenterSize.xy) / _CenterSize.zw * 2.0, 0.0, 1.0);
    } else {
        gl_Position = u_ViewProjection * world;
    }
}
