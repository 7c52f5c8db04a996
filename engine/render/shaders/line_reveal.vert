#version 300 es
// Lines that reveal themselves along their length: u runs 0..1 from the first point to the last.
uniform mat4 u_ViewProjection;
uniform mat4 u_Model;

in vec3 a_Position;
in vec2 a_UV;
in vec4 a_Color;

out vec2 v_UV;
out vec4 v_Color;

void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0);
}
